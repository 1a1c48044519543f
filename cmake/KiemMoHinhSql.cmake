# cmake -DNGUON=<src folder> -DDAU=<stamp file> -P KiemMoHinhSql.cmake
# Refuses a source that makes an SQL model the connection mechanism cannot reach: a Qt SQL model
# built bare (new, on the stack, a member held by value) or a class derived from one directly.
# The program makes them as MoHinhTruyVan, MoHinhBang or MoHinhBangQuanHe (docs/connection.md).
set(ten "QSql(Query|Table|RelationalTable)Model")
file(GLOB_RECURSE cac_tep "${NGUON}/*.cpp" "${NGUON}/*.h")
set(sai "")
foreach(tep IN LISTS cac_tep)
  # The registered classes themselves.
  if(tep MATCHES "/mohinhsql\\.(h|cpp)$")
    continue()
  endif()
  file(STRINGS "${tep}" dong REGEX "${ten}")
  foreach(d IN LISTS dong)
    string(REGEX REPLACE "//.*$" "" d "${d}")
    if(d MATCHES "new[ \t]+${ten}([^A-Za-z0-9_]|$)"
       OR d MATCHES "make_(unique|shared)<${ten}>"
       OR d MATCHES "(public|protected|private|:|,)[ \t]*${ten}[ \t]*([({,]|$)"
       OR d MATCHES "${ten}[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*[;({=]")
      file(RELATIVE_PATH noi "${NGUON}/.." "${tep}")
      string(STRIP "${d}" d)
      string(APPEND sai "  ${noi}: ${d}\n")
    endif()
  endforeach()
endforeach()
if(sai)
  message(FATAL_ERROR "SQL models built bare, which a reopened connection would leave on a dead "
                      "statement; make them MoHinhTruyVan, MoHinhBang or MoHinhBangQuanHe "
                      "(mohinhsql.h, docs/connection.md):\n${sai}")
endif()
file(WRITE "${DAU}" "")
