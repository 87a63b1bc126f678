// A command-line tool's standard output: when it cannot be written (a full
// disk, a closed pipe) the tool must say so and fail, not end with status 0
// and half its output gone.
#pragma once

#include <string_view>

namespace ozzle {

class StandardOutput {
public:
    explicit StandardOutput(std::string_view program) : program_(program) {}

    // Writes bytes to stdout; false once any write has failed.
    bool Write(std::string_view bytes);
    // Pushes out what stdio and std::cout hold; false once any write has failed.
    bool Flush();
    // Flushes, then returns exitCode when everything was written; otherwise
    // prints "PROGRAM: cannot write the output: <the system's text>" on
    // stderr and returns failureCode.
    int Finish(int exitCode, int failureCode);

private:
    void Note(int error);

    std::string_view program_;
    int error_ = 0;
};

}  // namespace ozzle
