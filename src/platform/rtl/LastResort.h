#pragma once

#include <functional>

// What a program's main does with a failure that nothing else caught (memory or threads run
// short, a fault of ours): one line on stderr, "<program>: stopped: <cause>", and the exit
// status of an input error instead of an abort. Memory that ran short on a file names it.
int runToTheEnd(const char *program, const std::function<int()> &run);
