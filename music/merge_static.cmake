# cmake -P merge_static.cmake: the objects of the static nolv-xm linked into
# one relocatable object (OUTPUT) where only the nolv_xm_* functions stay
# global. The weak definitions (template instances, inline functions, each
# in a COMDAT group named after its symbol) are renamed first: a program
# with groups of the same name would otherwise keep its own and drop ours,
# leaving our now-local references pointing into a discarded section.
# Variables: LINKER, NM, OBJCOPY, OUTPUT, OBJECTS (a ;-list).
execute_process(COMMAND ${LINKER} -r -o ${OUTPUT} ${OBJECTS} COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${NM} --defined-only ${OUTPUT} OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "[^\n]+" lines "${symbols}")
set(renames "")
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9a-f]* [WVu] (.+)$")
    string(APPEND renames "${CMAKE_MATCH_1} __nolv_xm_local_${CMAKE_MATCH_1}\n")
  endif()
endforeach()
file(WRITE ${OUTPUT}.renames "${renames}")
execute_process(COMMAND ${OBJCOPY} --redefine-syms=${OUTPUT}.renames --wildcard --keep-global-symbol=nolv_xm_*
                        ${OUTPUT} COMMAND_ERROR_IS_FATAL ANY)
