# Optimised builds get the hardening flags Debian builds its packages with,
# as dpkg-buildflags gives them: _FORTIFY_SOURCE, the stack protector,
# format-string checks, and RELRO with immediate binding (hardening=+all
# adds bindnow, which is off by default). The optimisation and debug flags
# it also prints are left to the build type, and its -ffile-prefix-map too,
# which would hide the sources from a debugger in a RelWithDebInfo tree.
#
# Not with the sanitizers or libFuzzer: _FORTIFY_SOURCE replaces the very
# libc calls they intercept. Without dpkg-buildflags (not a Debian system)
# nothing is added. The Windows build has flags of its own
# (cmake/windows_hardening.cmake).

if(NOT VIZER_HARDENING OR VIZER_SANITIZE OR VIZER_FUZZ OR WIN32)
  return()
endif()
find_program(DPKG_BUILDFLAGS_PROGRAM dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS_PROGRAM)
  return()
endif()

# A cross build asks for the flags of the architecture it builds for.
set(flags_environment DEB_BUILD_MAINT_OPTIONS=hardening=+all)
if(VIZER_DEBIAN_ARCHITECTURE)
  list(APPEND flags_environment DEB_HOST_ARCH=${VIZER_DEBIAN_ARCHITECTURE})
endif()
set(hardening_flags "")
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${flags_environment}
            ${DPKG_BUILDFLAGS_PROGRAM} --get ${kind}
    OUTPUT_VARIABLE flags
    OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-(g|O.*|ffile-prefix-map=.*)$")
  foreach(flag IN LISTS flags)
    if(kind STREQUAL LDFLAGS)
      add_link_options($<$<CONFIG:Release,RelWithDebInfo>:${flag}>)
    else()
      add_compile_options($<$<CONFIG:Release,RelWithDebInfo>:${flag}>)
    endif()
  endforeach()
  list(APPEND hardening_flags ${flags})
endforeach()
list(JOIN hardening_flags " " hardening_flags)
message(STATUS "Hardening flags of Release and RelWithDebInfo builds: ${hardening_flags}")
