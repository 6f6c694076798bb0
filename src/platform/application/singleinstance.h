#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

// One running program per guarded file (the settings file): two programs
// on one file would each save over the other's changes. A start that finds
// the file taken asks the running program to come forward and goes no
// further.
//
// The guard is a lock on a file, which the kernel drops however the
// process ends, and a local socket beside it, both in the user's private
// runtime folder ($XDG_RUNTIME_DIR, else a 0700 folder of our own in the
// temporary folder) and named by a hash of the file's canonical path. Made
// after the Runtime and before any window; the file stays taken while this
// lives.
class SingleInstance {
public:
    enum class Start {
        Run,       // this program goes on; later starts come to it
        Forwarded, // the running program came forward: end with status 0
        NoAnswer,  // the running program holds the file but did not answer (reported)
    };

    explicit SingleInstance(const std::string &guardedFile);
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    Start Result() const { return result_; }

    // Run as a handler each time a later start on the same file asks,
    // unless this program is already quitting.
    void OnAnotherStart(std::function<void()> comeForward);

    // Where the guard of that file listens; empty when no private folder
    // can hold it. Always short enough for a local socket's address.
    static std::string ServerPath(const std::string &guardedFile);

private:
    struct Guard;
    std::unique_ptr<Guard> guard_;
    Start result_ = Start::Run;
};

} // namespace platform
