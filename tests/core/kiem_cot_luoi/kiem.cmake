# cmake -DKIEM=<KiemCotLuoi.cmake> -DVIDU=<this folder> -DGOC=<source tree> -DTAM=<scratch> -P kiem.cmake
# The column-fitting check refuses each direct call of the sample and nothing else, and passes
# the program's own sources and forms.
execute_process(COMMAND ${CMAKE_COMMAND} -DNGUON=${VIDU}/src -DMAU=${VIDU}/forms -DDAU=${TAM}/vidu.stamp -P ${KIEM}
                RESULT_VARIABLE kq ERROR_VARIABLE ra OUTPUT_VARIABLE ra2)
string(APPEND ra "${ra2}")
if(kq EQUAL 0)
  message(FATAL_ERROR "the sample passed the check")
endif()
string(REGEX REPLACE "[ \t\r\n]+" " " ra "${ra}")
foreach(phai
    "src/ds/vidu.cpp: setSectionResizeMode(QHeaderView::ResizeToContents)"
    "src/ds/vidu.cpp: setSectionResizeMode(c, c == 5 ? QHeaderView::Stretch : QHeaderView::ResizeToContents)"
    "src/ds/vidu.cpp: resizeSections(QHeaderView::ResizeToContents)"
    "src/ds/vidu.cpp: ui->bang->resizeColumnsToContents()"
    "src/ds/vidu.cpp: ui->bang->resizeColumnToContents(3)"
    "forms/vidu.ui: a header resized to its contents")
  string(FIND "${ra}" "${phai}" o)
  if(o LESS 0)
    message(FATAL_ERROR "not refused: ${phai}\n${ra}")
  endif()
endforeach()
foreach(khong "resizeColumnToContents(4)" "datCheDoCot(h" "(2, QHeaderView::Stretch)" "vuaCotTheoNoiDung(h")
  string(FIND "${ra}" "${khong}" o)
  if(NOT o LESS 0)
    message(FATAL_ERROR "refused though allowed: ${khong}\n${ra}")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -DNGUON=${GOC}/src -DMAU=${GOC}/forms -DDAU=${TAM}/goc.stamp -P ${KIEM}
                RESULT_VARIABLE kq ERROR_VARIABLE ra)
if(NOT kq EQUAL 0)
  message(FATAL_ERROR "the program's sources fail the check:\n${ra}")
endif()
