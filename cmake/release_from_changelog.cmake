# The release's version and date come from the newest entry of the Debian
# changelog, data/changelog, so that the package, the man pages and the
# AppStream release entry all show the same date. Its version must be the
# project's: a release bumps both together.
#
# Sets VIZER_RELEASE_DATE (YYYY-MM-DD).

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/changelog)
file(STRINGS ${CMAKE_SOURCE_DIR}/data/changelog changelog_lines)

list(GET changelog_lines 0 changelog_heading)
if(NOT changelog_heading MATCHES "^vizer \\(([^)]+)\\) ")
  message(FATAL_ERROR "data/changelog does not start with 'vizer (VERSION) ...': ${changelog_heading}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "data/changelog's newest entry is ${CMAKE_MATCH_1}, the project is ${PROJECT_VERSION}")
endif()

# The entry's trailer: " -- NAME <ADDRESS>  Tue, 22 Dec 2026 12:00:00 +0000".
set(trailer_pattern "^ -- .*  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
list(FILTER changelog_lines INCLUDE REGEX "${trailer_pattern}")
if(NOT changelog_lines)
  message(FATAL_ERROR "data/changelog's newest entry has no ' -- NAME <ADDRESS>  DATE' line")
endif()
list(GET changelog_lines 0 changelog_trailer)
string(REGEX MATCH "${trailer_pattern}" changelog_trailer "${changelog_trailer}")
set(day ${CMAKE_MATCH_1})
set(month_name ${CMAKE_MATCH_2})
set(year ${CMAKE_MATCH_3})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months ${month_name} month_index)
if(month_index LESS 0)
  message(FATAL_ERROR "data/changelog: unknown month ${month_name}")
endif()
math(EXPR month "${month_index} + 1")
string(REGEX REPLACE "^([0-9])$" "0\\1" month ${month})
string(REGEX REPLACE "^([0-9])$" "0\\1" day ${day})
set(VIZER_RELEASE_DATE "${year}-${month}-${day}")
