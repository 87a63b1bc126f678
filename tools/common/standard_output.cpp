#include "standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

namespace ozzle {

void StandardOutput::Note(int error)
{
    if (error_ == 0) error_ = error != 0 ? error : EIO;
}

bool StandardOutput::Write(std::string_view bytes)
{
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) Note(errno);
    return error_ == 0;
}

bool StandardOutput::Flush()
{
    // A write that failed inside printf or std::cout left only its mark on
    // the stream; errno still holds its reason unless something changed it.
    const int earlier = errno;
    errno = 0;
    std::cout.flush();
    if (std::fflush(stdout) != 0) Note(errno);
    if (std::ferror(stdout) || !std::cout) Note(errno != 0 ? errno : earlier);
    return error_ == 0;
}

int StandardOutput::Finish(int exitCode, int failureCode)
{
    if (Flush()) return exitCode;
    std::fprintf(stderr, "%.*s: cannot write the output: %s\n", static_cast<int>(program_.size()), program_.data(),
                 std::strerror(error_));
    return failureCode;
}

}  // namespace ozzle
