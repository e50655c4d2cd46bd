#include "backends/win32/win32_process.h"

#include <atomic>
#include <memory>
#include <utility>

#include "backends/win32/conventions.h"
#include "backends/win32/utf16.h"
#include "backends/win32/win32_handles.h"
#include "backends/win32/win32_api.h"
#include "backends/win32/win32_system.h"
#include "interfaces/failure.h"
#include "interfaces/texts.h"

namespace typloom::win32 {

std::string Win32Process::ExePath() {
    // The call cuts a path that does not fit and says so only by filling the whole buffer.
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        DWORD n = GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n < buffer.size()) return Narrow(std::wstring_view(buffer.data(), n));
        buffer.assign(buffer.size() * 2, L'\0');
    }
}

std::string Win32Process::ExeFolder() { return FolderOf(ExePath()); }

std::string Win32Process::CommandTail() {
    const std::string commandLine = Narrow(GetCommandLineW());
    return std::string(TailAfterProgram(commandLine));
}

namespace {

using TempPathFunction = DWORD(WINAPI*)(DWORD, LPWSTR);

// GetTempPath2W where kernel32 has it (Windows 11, and later updates of Windows 10 and Server
// 2022): the same for a user, but for SYSTEM a folder of its own (Windows\SystemTemp) in place of
// Windows\Temp, where every user may write.
TempPathFunction TempPathCall() {
    HMODULE kernel32 = GetModuleHandleW(L"kernel32.dll");
    auto second = kernel32 ? reinterpret_cast<TempPathFunction>(
                                 reinterpret_cast<void*>(GetProcAddress(kernel32, "GetTempPath2W")))
                           : nullptr;
    return second ? second : GetTempPathW;
}

}  // namespace

std::optional<std::string> Win32Process::TempFolder() {
    wchar_t buffer[MAX_PATH + 1] = {};
    constexpr DWORD capacity = sizeof buffer / sizeof buffer[0];
    const DWORD n = TempPathCall()(capacity, buffer);
    std::optional<std::wstring> folder = TempFolderFrom(n, capacity, std::wstring_view(buffer, capacity));
    if (!folder) return std::nullopt;
    return Narrow(*folder);
}

std::uint32_t Win32Process::ProcessId() { return GetCurrentProcessId(); }

namespace {

// A named mutex, owned by the thread that took it and released when the object goes.
class HeldMutex : public interfaces::HeldLock {
public:
    explicit HeldMutex(Handle mutex) : mutex_(std::move(mutex)) {}
    ~HeldMutex() override { ReleaseMutex(mutex_.get()); }

private:
    Handle mutex_;
};

// `operation` is a pattern of texts.h: "%1" what it was done to, "%2" the system's description.
[[noreturn]] void FailLast(const char* operation, const std::string& subject) {
    const DWORD code = GetLastError();
    throw Failure(static_cast<long>(code), texts::Format(operation, {subject, SystemMessage(code)}));
}

}  // namespace

void Win32Process::SetCurrentFolder(const std::string& folder) {
    if (!SetCurrentDirectoryW(Wide(folder).c_str())) FailLast(texts::EnteringFolderFailed, folder);
}

std::unique_ptr<interfaces::HeldLock> Win32Process::TakeLock(const std::string& name, std::uint32_t waitMs) {
    Handle mutex(CreateMutexW(nullptr, FALSE, Wide(name).c_str()));
    if (!mutex.valid()) FailLast(texts::LockNotMade, name);
    const DWORD waited = WaitForSingleObject(mutex.get(), waitMs);
    if (waited == WAIT_TIMEOUT) return nullptr;
    if (waited != WAIT_OBJECT_0 && waited != WAIT_ABANDONED) FailLast(texts::LockNotMade, name);
    return std::make_unique<HeldMutex>(std::move(mutex));
}

namespace {

struct SharedItems {
    std::size_t count;
    const std::function<void(std::size_t, unsigned)>& task;
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    std::atomic<bool> stopped{false};  // no item is begun any more
};

struct Worker {
    SharedItems* items;
    unsigned number;
};

void TakeItems(SharedItems& items, unsigned worker) {
    for (std::size_t item; !items.stopped && (item = items.next.fetch_add(1)) < items.count;) {
        items.task(item, worker);
        items.done.fetch_add(1);
    }
}

DWORD WINAPI RunWorker(void* argument) {
    Worker& worker = *static_cast<Worker*>(argument);
    TakeItems(*worker.items, worker.number);
    return 0;
}

void AwaitEach(const HANDLE* threads, DWORD count) {
    for (DWORD n = 0; n < count; ++n) WaitForSingleObject(threads[n], INFINITE);
}

constexpr DWORD WaitingEveryMs = 50;

}  // namespace

void Win32Process::ForEachAtOnce(std::size_t count, const std::function<void(std::size_t, unsigned)>& task,
                                 const std::function<void(std::size_t)>& waiting) {
    SYSTEM_INFO system;
    GetSystemInfo(&system);
    unsigned threads = interfaces::WorkersAtOnce;
    if (system.dwNumberOfProcessors < threads) threads = system.dwNumberOfProcessors;
    if (count < threads) threads = static_cast<unsigned>(count);
    SharedItems items{.count = count, .task = task};
    if (threads <= 1) {
        for (std::size_t item = 0; item < count; ++item) {
            task(item, 0);
            waiting(item + 1);
        }
        return;
    }
    Worker workers[interfaces::WorkersAtOnce];
    Handle owned[interfaces::WorkersAtOnce];
    HANDLE handles[interfaces::WorkersAtOnce];
    DWORD started = 0;
    unsigned unstarted = threads;  // a worker number no thread took
    for (unsigned n = 0; n < threads; ++n) {
        workers[n] = {&items, n};
        // The executable's own stack size: the system's calls on the workers need what they need.
        Handle thread(CreateThread(nullptr, 0, RunWorker, &workers[n], 0, nullptr));
        // Without it the calling thread does that worker's share once the others are under way.
        if (thread.valid()) {
            handles[started] = thread.get();
            owned[started++] = std::move(thread);
        } else if (unstarted == threads) {
            unstarted = n;
        }
    }
    if (unstarted < threads) TakeItems(items, unstarted);
    if (started == 0) return;
    // The workers use the items on this stack: whatever happens, the call ends after they do.
    try {
        while (WaitForMultipleObjects(started, handles, TRUE, WaitingEveryMs) == WAIT_TIMEOUT)
            waiting(items.done.load());
    } catch (...) {
        items.stopped = true;
        AwaitEach(handles, started);
        throw;
    }
    // Only a failed wait leaves a worker running here.
    AwaitEach(handles, started);
}

}  // namespace typloom::win32
