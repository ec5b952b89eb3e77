# The Windows build (cmake/mingw-w64.cmake) is hardened as a PE program is:
# one static executable, so that no DLL can be planted beside it and none
# need be shipped; address-space layout randomisation with a 64-bit range
# (--dynamicbase with its relocations, --high-entropy-va) and no executable
# data (--nxcompat); and the compiler's checks that do not depend on ELF:
# _FORTIFY_SOURCE, the stack protector, format strings. (dpkg-buildflags'
# RELRO and immediate binding are ELF's and do not apply.) Also without
# VIZER_HARDENING the programs are static: that is how they are shipped.

add_link_options(-static)
if(NOT VIZER_HARDENING)
  return()
endif()
set(compile_flags -D_FORTIFY_SOURCE=2 -fstack-protector-strong -Wformat -Werror=format-security)
set(link_flags -fstack-protector-strong -Wl,--dynamicbase,--nxcompat,--high-entropy-va)
foreach(flag IN LISTS compile_flags)
  add_compile_options($<$<CONFIG:Release,RelWithDebInfo>:${flag}>)
endforeach()
foreach(flag IN LISTS link_flags)
  add_link_options(${flag})
endforeach()
list(JOIN compile_flags " " shown_compile_flags)
list(JOIN link_flags " " shown_link_flags)
message(STATUS "Hardening flags of the Windows build: ${shown_compile_flags} (Release and "
  "RelWithDebInfo); -static ${shown_link_flags}")
