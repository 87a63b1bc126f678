// A disk that is nearly full, for one folder: while a NearlyFullDisk lives,
// files under that folder have only a few pages of 4 KiB left between them,
// and a write that needs a page more fails with ENOSPC, as on a real disk.
// The test program's own write() stands in for the C library's, so Qt's file
// code meets the full disk just as the game's does.
#pragma once

#include <QByteArray>

namespace ozzle {

class NearlyFullDisk {
public:
    NearlyFullDisk(const QByteArray& folder, int freePages);
    ~NearlyFullDisk();
    NearlyFullDisk(const NearlyFullDisk&) = delete;
    NearlyFullDisk& operator=(const NearlyFullDisk&) = delete;

    // Writes that failed for want of room.
    int Refused() const;
};

}  // namespace ozzle
