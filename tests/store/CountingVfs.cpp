/*
 * Puts a counting layer between SQLite and its default VFS. The constructor registers a copy of
 * that VFS as the new default; files opened through it get a method table that forwards to the
 * real file and counts writes and syncs when the file is a WAL. SQLite reaches these functions
 * through plain pointers, so the counters and the base VFS are globals, and only one CountingVfs
 * may live at a time. Create it before the connections it should watch and let it outlive them,
 * because opening a file needs the base VFS that the destructor clears.
 */
#include "CountingVfs.h"

#include <sqlite3.h>

namespace store_test {

namespace {

// Null means not installed; the destructor and installed() rely on this.
sqlite3_vfs* gBase = nullptr;
sqlite3_vfs gCounting{};
int gWalWrites = 0;
int gWalSyncs = 0;

// Our file header; the wrapped file of the base layer follows it in the same allocation.
struct CountingFile {
    // Must stay the first member: SQLite sees only a sqlite3_file*, and the casts back to
    // CountingFile need both at the same address.
    sqlite3_file base;
    // Points into the same allocation, so it is never freed on its own.
    sqlite3_file* real;
    bool wal;
};

sqlite3_file* Real(sqlite3_file* f) {
    return reinterpret_cast<CountingFile*>(f)->real;
}

int Close(sqlite3_file* f) {
    return Real(f)->pMethods->xClose(Real(f));
}
int Read(sqlite3_file* f, void* buf, int n, sqlite3_int64 off) {
    return Real(f)->pMethods->xRead(Real(f), buf, n, off);
}
// Counts before forwarding, so a write that fails is counted too.
int Write(sqlite3_file* f, const void* buf, int n, sqlite3_int64 off) {
    if (reinterpret_cast<CountingFile*>(f)->wal)
        ++gWalWrites;
    return Real(f)->pMethods->xWrite(Real(f), buf, n, off);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
    if (reinterpret_cast<CountingFile*>(f)->wal)
        ++gWalSyncs;
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
    return Real(f)->pMethods->xShmMap(Real(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
    Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
    return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}
int Fetch(sqlite3_file* f, sqlite3_int64 off, int n, void** out) {
    return Real(f)->pMethods->xFetch(Real(f), off, n, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 off, void* p) {
    return Real(f)->pMethods->xUnfetch(Real(f), off, p);
}

// Version 3 tells SQLite that the shared-memory and fetch entries are filled in. WAL mode normally
// needs the xShm functions, so a lower version 1 here would keep the store from using the journal
// being counted.
const sqlite3_io_methods kMethods = {
    .iVersion = 3,
    .xClose = Close,
    .xRead = Read,
    .xWrite = Write,
    .xTruncate = Truncate,
    .xSync = Sync,
    .xFileSize = FileSize,
    .xLock = Lock,
    .xUnlock = Unlock,
    .xCheckReservedLock = CheckReservedLock,
    .xFileControl = FileControl,
    .xSectorSize = SectorSize,
    .xDeviceCharacteristics = DeviceCharacteristics,
    .xShmMap = ShmMap,
    .xShmLock = ShmLock,
    .xShmBarrier = ShmBarrier,
    .xShmUnmap = ShmUnmap,
    .xFetch = Fetch,
    .xUnfetch = Unfetch,
};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* f = reinterpret_cast<CountingFile*>(file);
    // One CountingFile past the start is the first byte after our header, where szOsFile reserved
    // room for the base layer's file.
    f->real = reinterpret_cast<sqlite3_file*>(f + 1);
    f->wal = (flags & SQLITE_OPEN_WAL) != 0;
    // The base layer gets its own VFS pointer, not the counting one, as it would without the
    // wrapper.
    int rc = gBase->xOpen(gBase, name, f->real, flags, outFlags);
    // SQLite closes the file after a failed open too if it has methods, so ours follow the real
    // ones.
    f->base.pMethods = f->real->pMethods ? &kMethods : nullptr;
    return rc;
}

} // namespace

CountingVfs::CountingVfs() {
    gBase = sqlite3_vfs_find(nullptr);
    if (!gBase)
        return;
    // The copy keeps the base's other entry points, such as deleting files and checking access, so
    // only opening changes.
    gCounting = *gBase;
    gCounting.zName = "brindor-counting";
    // SQLite allocates this many bytes per open file. With a 24-byte header and a base file of 120
    // bytes, for example, it must be 144, or the base layer would write past the end.
    gCounting.szOsFile = static_cast<int>(sizeof(CountingFile)) + gBase->szOsFile;
    gCounting.xOpen = Open;
    gCounting.pNext = nullptr;
    gWalWrites = gWalSyncs = 0;
    // The 1 makes this VFS the default, which connections that name no VFS will use. If
    // registering fails, the null base makes installed() false and the destructor a no-op.
    if (sqlite3_vfs_register(&gCounting, 1) != SQLITE_OK)
        gBase = nullptr;
}

CountingVfs::~CountingVfs() {
    if (!gBase)
        return;
    sqlite3_vfs_unregister(&gCounting);
    // Registering a known VFS again is allowed and makes it the default once more.
    sqlite3_vfs_register(gBase, 1);
    gBase = nullptr;
}

bool CountingVfs::installed() const {
    return gBase != nullptr && sqlite3_vfs_find(nullptr) == &gCounting;
}
int CountingVfs::walWrites() const {
    return gWalWrites;
}
int CountingVfs::walSyncs() const {
    return gWalSyncs;
}

} // namespace store_test
