// Fuzzed messages carry addresses and URLs. These replace the C library's functions, so that whatever the input says,
// no name is looked up and nothing but 127.0.0.1 is connected to.

#include <dlfcn.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>

namespace {

template <class Function>
Function* fromLibrary(const char* name) {
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

bool staysOnThisMachine(const sockaddr* address) {
    if (address->sa_family == AF_UNIX) return true;
    return address->sa_family == AF_INET &&
           reinterpret_cast<const sockaddr_in*>(address)->sin_addr.s_addr == htonl(INADDR_LOOPBACK);
}

}  // namespace

#pragma GCC visibility push(default)

extern "C" int connect(int socket, const sockaddr* address, socklen_t size) {
    if (staysOnThisMachine(address)) return fromLibrary<decltype(connect)>("connect")(socket, address, size);
    errno = ENETUNREACH;
    return -1;
}

extern "C" int getaddrinfo(const char* host, const char* service, const addrinfo* hints, addrinfo** found) {
    addrinfo numericOnly = hints ? *hints : addrinfo{};
    numericOnly.ai_flags |= AI_NUMERICHOST;
    return fromLibrary<decltype(getaddrinfo)>("getaddrinfo")(host, service, &numericOnly, found);
}

#pragma GCC visibility pop
