#pragma once

// Inside the platform layer only: extended attributes where the system has
// them. Elsewhere, and on a file system without them, nothing is kept and
// nothing is found.

#include <string>
#include <string_view>

#if defined(__linux__) || defined(__APPLE__)
#include <sys/xattr.h>
#define TOVY_HAVE_XATTR 1
#endif

namespace platform::detail {

// Follows a link to its file.
inline void SetAttribute(const std::string &path, const char *name, std::string_view value)
{
#ifdef TOVY_HAVE_XATTR
#ifdef __APPLE__
    (void)setxattr(path.c_str(), name, value.data(), value.size(), 0, 0);
#else
    (void)setxattr(path.c_str(), name, value.data(), value.size(), 0);
#endif
#else
    (void)path;
    (void)name;
    (void)value;
#endif
}

inline void SetAttribute(int fd, const char *name, std::string_view value)
{
#ifdef TOVY_HAVE_XATTR
#ifdef __APPLE__
    (void)fsetxattr(fd, name, value.data(), value.size(), 0, 0);
#else
    (void)fsetxattr(fd, name, value.data(), value.size(), 0);
#endif
#else
    (void)fd;
    (void)name;
    (void)value;
#endif
}

// Follows a link to its file; empty when there is none, it is empty, or it
// is longer than 64 bytes.
inline std::string Attribute(const std::string &path, const char *name)
{
#ifdef TOVY_HAVE_XATTR
    char buffer[64];
#ifdef __APPLE__
    const ssize_t size = getxattr(path.c_str(), name, buffer, sizeof buffer, 0, 0);
#else
    const ssize_t size = getxattr(path.c_str(), name, buffer, sizeof buffer);
#endif
    if (size > 0)
        return std::string(buffer, static_cast<size_t>(size));
#else
    (void)path;
    (void)name;
#endif
    return {};
}

// Of a link itself, not of its file: whether it carries the attribute with a
// value of at most 8 bytes.
inline bool LinkHasAttribute(const std::string &path, const char *name)
{
#ifdef TOVY_HAVE_XATTR
    char value[8];
#ifdef __APPLE__
    return getxattr(path.c_str(), name, value, sizeof value, 0, XATTR_NOFOLLOW) >= 0;
#else
    return lgetxattr(path.c_str(), name, value, sizeof value) >= 0;
#endif
#else
    (void)path;
    (void)name;
    return false;
#endif
}

// Follows a link to its file.
inline void RemoveAttribute(const std::string &path, const char *name)
{
#ifdef TOVY_HAVE_XATTR
#ifdef __APPLE__
    (void)removexattr(path.c_str(), name, 0);
#else
    (void)removexattr(path.c_str(), name);
#endif
#else
    (void)path;
    (void)name;
#endif
}

} // namespace platform::detail
