# cmake -P merge_static.cmake: the objects of the static nolv-xm linked into
# one relocatable object (OUTPUT) where only the nolv_xm_* functions stay
# global. The weak definitions (template instances, inline functions) and
# the COMDAT groups they sit in are renamed first: a program with groups of
# the same name would otherwise keep its own and drop ours, leaving our
# now-local references pointing into a discarded section.
# Variables: LINKER, NM, READELF, OBJCOPY, OUTPUT, OBJECTS (a ;-list).
execute_process(COMMAND ${LINKER} -r -o ${OUTPUT} ${OBJECTS} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${NM} --defined-only ${OUTPUT} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^\n]+" lines "${symbols}")
set(renames "")
set(renamed "")
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9a-f]* [WVu] (.+)$")
    string(APPEND renames "${CMAKE_MATCH_1} __nolv_xm_local_${CMAKE_MATCH_1}\n")
    list(APPEND renamed "${CMAKE_MATCH_1}")
  endif()
endforeach()
# The groups' names (a constructor's group is named after none of its
# symbols); GNU readelf calls them COMDAT groups, llvm-readelf (unknown).
execute_process(COMMAND ${READELF} -gW ${OUTPUT} OUTPUT_VARIABLE groups COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "group section [^\n]*\\[[^]\n]+\\] contains" signatures "${groups}")
foreach(signature IN LISTS signatures)
  string(REGEX REPLACE ".*\\[([^]]+)\\] contains$" "\\1" name "${signature}")
  list(FIND renamed "${name}" known)
  if(known EQUAL -1)
    list(APPEND renamed "${name}")
    string(APPEND renames "${name} __nolv_xm_local_${name}\n")
  endif()
endforeach()
file(WRITE ${OUTPUT}.renames "${renames}")
execute_process(COMMAND ${OBJCOPY} --redefine-syms=${OUTPUT}.renames --wildcard --keep-global-symbol=nolv_xm_*
                        ${OUTPUT} COMMAND_ERROR_IS_FATAL ANY)
