# Cross-compiling for 64-bit ARM Linux (Debian's arm64: Raspberry Pi OS and
# other boards) with Debian's cross compiler, against the arm64 libraries
# that dpkg installs beside the machine's own (Multi-Arch). The programs and
# tests run here under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
# Debian's name of the architecture: that of the package, and the one
# dpkg-buildflags and dpkg-shlibdeps are asked about.
set(VIZER_DEBIAN_ARCHITECTURE arm64)

set(arm64_triple aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${arm64_triple}-gcc)
set(CMAKE_CXX_COMPILER ${arm64_triple}-g++)
set(PKG_CONFIG_EXECUTABLE ${arm64_triple}-pkg-config CACHE FILEPATH "pkg-config for arm64")
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64)

# The arm64 libraries are found in their multiarch folders
# (/usr/lib/aarch64-linux-gnu), beside the machine's own.
set(CMAKE_LIBRARY_ARCHITECTURE ${arm64_triple})
