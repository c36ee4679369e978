/*
 * Puts a SQLite file layer in front of the system's default one and answers opens, reads and
 * writes with an armed error code instead of passing them on. The constructor copies the default
 * layer, replaces the entries it intercepts and registers the copy as the default; Open then gives
 * each opened file a method table whose read and write entries look at the armed codes first. The
 * callbacks reach the fault settings through one global pointer, so an instance has to outlive
 * every connection opened while it was the default.
 */
#include "tests/engine/platform/FaultVfs.h"

#include <gtest/gtest.h>

namespace testing_support {
namespace {

// SQLite calls plain function pointers, which cannot capture an object. Set for the lifetime of
// the one instance, null otherwise.
FaultVfs* g_active = nullptr;

}  // namespace

// Our header first, the system layer's file right behind it in the same allocation.
struct FaultVfs::File {
    // Has to stay the first member: SQLite hands back the address of this header, and the casts to
    // File rely on both addresses being equal.
    sqlite3_file base;
    // Points into the same allocation, so it is not freed separately.
    sqlite3_file* real;
    // Remembered from the open flags so that Write can tell the database from its log.
    bool mainDatabase;
};

sqlite3_file* FaultVfs::Real(sqlite3_file* file) {
    return reinterpret_cast<File*>(file)->real;
}

FaultVfs::FaultVfs() {
    EXPECT_EQ(g_active, nullptr) << "one FaultVfs at a time";
    real_ = sqlite3_vfs_find(nullptr);
    // The copy keeps every entry that is not replaced below.
    vfs_ = *real_;
    vfs_.zName = "brakvale-test-faults";
    vfs_.pNext = nullptr;
    // SQLite allocates this many bytes per file. With a 24-byte header and a system file of 120
    // bytes it reserves 144, enough for both parts.
    vfs_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
    vfs_.xOpen = &FaultVfs::Open;
    vfs_.xGetLastError = &FaultVfs::LastError;
    // The system layer is called with its own object, not with the copy SQLite passes in.
    vfs_.xDelete = [](sqlite3_vfs*, const char* name, int syncDir) {
        return g_active->real_->xDelete(g_active->real_, name, syncDir);
    };
    vfs_.xAccess = [](sqlite3_vfs*, const char* name, int flags, int* result) {
        return g_active->real_->xAccess(g_active->real_, name, flags, result);
    };
    vfs_.xFullPathname = [](sqlite3_vfs*, const char* name, int size, char* out) {
        return g_active->real_->xFullPathname(g_active->real_, name, size, out);
    };
    g_active = this;
    sqlite3_vfs_register(&vfs_, 1);
}

FaultVfs::~FaultVfs() {
    sqlite3_vfs_unregister(&vfs_);
    // Registering a known layer again is allowed and makes it the default once more.
    sqlite3_vfs_register(real_, 1);
    g_active = nullptr;
}

void FaultVfs::FailOpens(int code, int osError) {
    // Stored before the code, so a thread that sees the code armed also finds the matching system
    // error.
    osError_ = osError;
    openCode_ = code;
}

void FaultVfs::OpenReadOnly() {
    readOnly_ = true;
}

void FaultVfs::FailReads(int code, int osError) {
    osError_ = osError;
    readCode_ = code;
}

void FaultVfs::FailWrites(int code, int osError) {
    osError_ = osError;
    writeCode_ = code;
}

void FaultVfs::FailDatabaseWrites(int code) {
    databaseWriteCode_ = code;
}

void FaultVfs::Heal() {
    openCode_ = SQLITE_OK;
    readOnly_ = false;
    readCode_ = SQLITE_OK;
    writeCode_ = SQLITE_OK;
    databaseWriteCode_ = SQLITE_OK;
    osError_ = 0;
    // The count goes too, so read refusedWrites() before healing.
    refusedWrites_ = 0;
}

int FaultVfs::Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    FaultVfs& self = *g_active;
    File& wrapped = *reinterpret_cast<File*>(file);
    // A refused open returns with null methods, which tells SQLite there is nothing to close.
    wrapped.base.pMethods = nullptr;
    wrapped.real = reinterpret_cast<sqlite3_file*>(&wrapped + 1);
    const bool mainDatabase = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    wrapped.mainDatabase = mainDatabase;
    // Logs and other side files still open while this fault is armed.
    if (mainDatabase && self.openCode_ != SQLITE_OK) {
        return self.openCode_;
    }
    if (mainDatabase && self.readOnly_ && (flags & SQLITE_OPEN_READWRITE) != 0) {
        // CREATE has to go together with READWRITE, because SQLite allows it only in that
        // combination.
        flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
    }
    const int rc = self.real_->xOpen(self.real_, name, wrapped.real, flags, outFlags);
    // SQLite closes a file whose methods are set even when the open failed.
    wrapped.base.pMethods = wrapped.real->pMethods != nullptr ? &kMethods : nullptr;
    return rc;
}

int FaultVfs::LastError(sqlite3_vfs*, int size, char* text) {
    FaultVfs& self = *g_active;
    if (self.osError_ != 0) {
        return self.osError_;
    }
    return self.real_->xGetLastError(self.real_, size, text);
}

int FaultVfs::Read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset) {
    if (g_active->readCode_ != SQLITE_OK) {
        return g_active->readCode_;
    }
    sqlite3_file* real = Real(file);
    return real->pMethods->xRead(real, data, amount, offset);
}

int FaultVfs::Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    FaultVfs& self = *g_active;
    // The database's own code wins over the general one. With only databaseWriteCode_ armed, a
    // write to the database is refused while one to its log finds writeCode_ at SQLITE_OK and
    // passes.
    const int code = reinterpret_cast<File*>(file)->mainDatabase && self.databaseWriteCode_ != SQLITE_OK
                         ? self.databaseWriteCode_.load()
                         : self.writeCode_.load();
    if (code != SQLITE_OK) {
        ++self.refusedWrites_;
        return code;
    }
    sqlite3_file* real = Real(file);
    return real->pMethods->xWrite(real, data, amount, offset);
}

// Everything but reads and writes goes straight to the system layer's file.
const sqlite3_io_methods FaultVfs::kMethods = {
    3,
    [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); },
    &FaultVfs::Read,
    &FaultVfs::Write,
    [](sqlite3_file* f, sqlite3_int64 size) { return Real(f)->pMethods->xTruncate(Real(f), size); },
    [](sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); },
    [](sqlite3_file* f, sqlite3_int64* size) { return Real(f)->pMethods->xFileSize(Real(f), size); },
    [](sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); },
    [](sqlite3_file* f, int level) { return Real(f)->pMethods->xUnlock(Real(f), level); },
    [](sqlite3_file* f, int* out) { return Real(f)->pMethods->xCheckReservedLock(Real(f), out); },
    [](sqlite3_file* f, int op, void* arg) { return Real(f)->pMethods->xFileControl(Real(f), op, arg); },
    [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); },
    [](sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); },
    [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        // In WAL mode this shared memory holds the index of the log, so connections must all reach
        // the system layer's copy.
        return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
    },
    [](sqlite3_file* f, int offset, int n, int flags) {
        return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
    },
    [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); },
    [](sqlite3_file* f, int deleteFlag) { return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag); },
    [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
        return Real(f)->pMethods->xFetch(Real(f), offset, amount, out);
    },
    [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
        return Real(f)->pMethods->xUnfetch(Real(f), offset, page);
    },
};

}  // namespace testing_support
