// A program that a test starts and talks to through pipes. It is killed when it outlives this object.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

class ChildProcess {
public:
    /// The first argument is the program, looked for on the PATH.
    explicit ChildProcess(std::vector<std::string> arguments);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    void writeLine(std::string_view line);
    /// Waits for a line of standard output; empty at its end.
    std::string readLine();
    /// Closes standard input and waits for the end. Returns the exit status, or -1 after a signal.
    int wait();
    /// What it has written to standard error so far.
    std::string errors() const;

private:
    pid_t m_id = 0;
    int m_input = -1;
    std::FILE* m_output = nullptr;
    std::FILE* m_errors = std::tmpfile();
};
