/*
 * Runs a program with pipes on its input and output, while its errors go to a file. writeLine()
 * and readLine() talk to it as it runs. wait() ends its input and may be called once; the
 * destructor stops a program nobody waited for.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

ChildProcess::ChildProcess(std::vector<std::string> arguments) {
    std::signal(SIGPIPE, SIG_IGN);
    int input[2];
    int output[2];
    // Close-on-exec keeps our pipe ends out of the program, which would otherwise hold its own
    // input open. The copies made by dup2 lose the flag and survive.
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    m_input = input[1];
    m_output = fdopen(output[0], "r");

    std::vector<char*> pointers;
    for (std::string& argument : arguments) pointers.push_back(argument.data());
    pointers.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fileno(m_errors), STDERR_FILENO);
    const int error = posix_spawnp(&m_id, pointers[0], &actions, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // While our copy of output[1] is open, readLine() would never see the end.
    close(input[0]);
    close(output[1]);
    if (error != 0) throw std::runtime_error("cannot start " + arguments[0]);
}

ChildProcess::~ChildProcess() {
    if (m_id != 0) {
        kill(m_id, SIGTERM);
        wait();
    }
    std::fclose(m_output);
    std::fclose(m_errors);
}

void ChildProcess::writeLine(std::string_view line) {
    dprintf(m_input, "%.*s\n", static_cast<int>(line.size()), line.data());
}

std::string ChildProcess::readLine() {
    std::string line;
    for (int byte = 0; (byte = std::fgetc(m_output)) != EOF && byte != '\n';) line += static_cast<char>(byte);
    return line;
}

// Returns -1 if a signal ended the program.
int ChildProcess::wait() {
    if (m_id == 0) throw std::logic_error("the program has been waited for");
    close(m_input);
    int status = 0;
    waitpid(std::exchange(m_id, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ChildProcess::errors() const {
    std::string text(1 << 20, '\0');
    // pread leaves the file position shared with the program alone, so this works while it is
    // still writing.
    text.resize(std::max<ssize_t>(0, pread(fileno(m_errors), text.data(), text.size(), 0)));
    return text;
}
