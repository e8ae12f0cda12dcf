# Run by CPack between installing into its staging directory and packing it: removes
# from every installed program what strip leaves and an installed binary has no use for,
# the compiler's version stamps that the C library's start-up objects bring.
file(GLOB programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*")
foreach(program ${programs})
  execute_process(COMMAND objcopy --remove-section=.comment --remove-section=.note ${program}
    RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "objcopy could not clean ${program}")
  endif()
endforeach()
