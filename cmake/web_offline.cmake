# Writes the browser page's service worker for one web build: run as
#   cmake -DWEB_DIR=DIR -DFILES=a,b,... -DTEMPLATE=service-worker.js.in -P web_offline.cmake
# It gives the template the SHA-256 of each file of DIR that FILES names (the
# files the worker keeps for offline play) and a build name made from them
# all, so that every change to a file is a new worker with a cache of its
# own. The worker is rewritten only when that changes.
string(REPLACE "," ";" files "${FILES}")
set(entries)
set(digests)
foreach(name IN LISTS files)
  file(SHA256 "${WEB_DIR}/${name}" digest)
  list(APPEND entries "\"${name}\": \"${digest}\"")
  string(APPEND digests "${name} ${digest}\n")
endforeach()
list(JOIN entries ", " entries)
set(OFFLINE_FILES "{ ${entries} }")
string(SHA256 build "${digests}")
string(SUBSTRING "${build}" 0 16 OFFLINE_BUILD)
configure_file("${TEMPLATE}" "${WEB_DIR}/service-worker.js" @ONLY)
