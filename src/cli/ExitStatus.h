#pragma once

// The exit status of every command: done; done, with conflicts or problems found; a usage or
// input error, told on stderr.
enum ExitStatus { esDone = 0, esFindings = 1, esError = 2 };
