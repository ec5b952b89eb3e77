# The release's version and date come from the newest entry of the Debian
# changelog, data/changelog, so that the package, the man pages and the
# AppStream release entry all show the same date. Its version must be the
# project's: a release bumps both together.
#
# Sets VIZER_RELEASE_DATE (YYYY-MM-DD), and VIZER_RELEASE_EPOCH, its
# midnight (UTC) in seconds since 1970, for SOURCE_DATE_EPOCH.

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
# Days since 1970-01-01 of the date, counted in eras of 400 years from
# 1 March of year 0 (H. Hinnant's days_from_civil).
set(march_year ${year})
if(month LESS_EQUAL 2)
  math(EXPR march_year "${year} - 1")
endif()
math(EXPR era "${march_year} / 400")
math(EXPR year_of_era "${march_year} - ${era} * 400")
math(EXPR day_of_year "(153 * ((${month} + 9) % 12) + 2) / 5 + ${day} - 1")
math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
math(EXPR VIZER_RELEASE_EPOCH "(${era} * 146097 + ${day_of_era} - 719468) * 86400")
string(REGEX REPLACE "^([0-9])$" "0\\1" month ${month})
string(REGEX REPLACE "^([0-9])$" "0\\1" day ${day})
set(VIZER_RELEASE_DATE "${year}-${month}-${day}")
