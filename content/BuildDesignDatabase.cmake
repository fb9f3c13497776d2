# Builds the design database from SQL text: every file given in SQL_FILES (sorted by name) is read
# into a fresh database by the sqlite3 command-line tool, which then replaces OUTPUT.
if(NOT SQLITE3 OR NOT OUTPUT OR NOT SQL_FILES)
  message(FATAL_ERROR "BuildDesignDatabase: SQLITE3, OUTPUT and SQL_FILES are required")
endif()
string(REPLACE "|" ";" _files "${SQL_FILES}")
list(SORT _files)
set(_tmp "${OUTPUT}.tmp")
file(REMOVE "${_tmp}")
foreach(_sql ${_files})
  execute_process(COMMAND "${SQLITE3}" -bail "${_tmp}" ".read '${_sql}'"
                  RESULT_VARIABLE _rc ERROR_VARIABLE _err)
  if(NOT _rc EQUAL 0)
    file(REMOVE "${_tmp}")
    message(FATAL_ERROR "sqlite3 failed on ${_sql}: ${_err}")
  endif()
endforeach()
file(RENAME "${_tmp}" "${OUTPUT}")
