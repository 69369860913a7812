// Keeps the log of the running test. An error line that the test did not expect fails it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace LogWatch {

/// The test fails unless an error line containing `text` is logged; any number of such lines are then in order.
void expectError(std::string_view text);

/// Whether a line of any level contains `text`.
bool contains(std::string_view text);
/// How many lines of any level contain `text`.
int count(std::string_view text);
/// How many times the game asked for a route that nothing has filled, by the route's name.
int unfilledCalls(std::string_view route);
std::vector<std::string> lines();

/// For the test main: starts listening, and reports to GoogleTest at the end of a test.
void start();
void finish();

}  // namespace LogWatch
