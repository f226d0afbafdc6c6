#pragma once

namespace store_test {

// While alive, SQLite's default file layer is wrapped so that the writes and syncs of WAL files
// are counted; this shows how a commit really reached the disk.
class CountingVfs {
public:
    CountingVfs();
    ~CountingVfs();
    CountingVfs(const CountingVfs&) = delete;
    CountingVfs& operator=(const CountingVfs&) = delete;

    bool installed() const;
    int walWrites() const;
    int walSyncs() const;
};

} // namespace store_test
