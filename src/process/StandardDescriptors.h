#pragma once

// Standard input, output and error that a caller left closed. The next file
// a program opens takes the lowest free descriptor: a log or a table opened
// then would become "standard output" and take the console lines and error
// messages into itself.

namespace tavrix {

// Opens each of descriptors 0, 1 and 2 that is closed on /dev/null. Called
// first thing in main, before anything opens a file.
void openClosedStandardDescriptors();

} // namespace tavrix
