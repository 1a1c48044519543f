# cmake -DNGUON=<src folder> -DMAU=<forms folder> -DDAU=<stamp file> -P KiemCotLuoi.cmake
# Refuses a source that fits columns to their contents around src/core/cotluoi: a header set to
# ResizeToContents, or resized to it, or a view's resizeColumn(s)ToContents called directly.
# Those measure up to a thousand rows a column; cotluoi's helpers measure a screenful
# (datCheDoCot, datTatCaTheoNoiDung, vuaTatCaTheoNoiDung, vuaCotTheoNoiDung).
file(GLOB_RECURSE cac_tep "${NGUON}/*.cpp" "${NGUON}/*.h")
set(sai "")
foreach(tep IN LISTS cac_tep)
  if(tep MATCHES "/cotluoi\\.(h|cpp)$")
    continue()
  endif()
  file(READ "${tep}" noi_dung)
  if(NOT noi_dung MATCHES "ResizeToContents|resizeColumnsToContents|resizeColumnToContents")
    continue()
  endif()
  # Comments out; a semicolon ends a statement, so the list below is one of calls.
  string(REGEX REPLACE "//[^\n]*" "" noi_dung "${noi_dung}")
  string(REGEX MATCHALL "(setSectionResizeMode|setResizeMode|resizeSections)[ \t\r\n]*\\([^;{}]*ResizeToContents[^;{}]*"
         goi "${noi_dung}")
  string(REGEX MATCHALL "[-A-Za-z_0-9>.:]*resizeColumns?ToContents[ \t\r\n]*\\([^;{}]*" goi2 "${noi_dung}")
  list(APPEND goi ${goi2})
  file(RELATIVE_PATH noi "${NGUON}/.." "${tep}")
  foreach(g IN LISTS goi)
    # A method of that name declared or defined is no call around the helpers.
    if(g MATCHES "^(void|[A-Za-z_]+::)")
      continue()
    endif()
    string(REGEX REPLACE "[ \t\r\n]+" " " g "${g}")
    string(APPEND sai "  ${noi}: ${g}\n")
  endforeach()
endforeach()
# A form can set a header's resize mode too.
if(MAU)
  file(GLOB_RECURSE cac_mau "${MAU}/*.ui")
  foreach(tep IN LISTS cac_mau)
    file(STRINGS "${tep}" dong REGEX "ResizeToContents")
    if(dong)
      file(RELATIVE_PATH noi "${MAU}/.." "${tep}")
      string(APPEND sai "  ${noi}: a header resized to its contents\n")
    endif()
  endforeach()
endif()
if(sai)
  message(FATAL_ERROR "Columns fitted to their contents around src/core/cotluoi, which measure up to a "
                      "thousand rows each; use datCheDoCot, datTatCaTheoNoiDung, vuaTatCaTheoNoiDung or "
                      "vuaCotTheoNoiDung (cotluoi.h):\n${sai}")
endif()
file(WRITE "${DAU}" "")
