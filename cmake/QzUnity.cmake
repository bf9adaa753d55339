# Compiles several sources of a target as one: most of a compile here is code
# generation and debug information for the inline and template code of Qt,
# the standard library and gtest that every source of a folder shares, which a
# batch then makes once instead of once per source.
#
# CMake's own unity build includes each source by its absolute path, which
# keeps a fresh clone in another folder from sharing the compiler cache (the
# cache rewrites paths on the command line, never in a file's text). Here each
# batch is a generated source that includes its members by their path relative
# to it, so two clones with their build folders at the same place inside them
# write the same batches.
#
# What a member keeps to itself is seen by the members after it:
# scripts/tests/unity-clashes.py, a test of every build folder, names two
# sources of a target that define a file-local function of one name (in one
# batch they would overload each other without a word), and the macros and
# using-directives that reach a later source. A source that truly cannot share
# a batch is left alone with
# set_source_files_properties(file PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON);
# a source with compile definitions or options of its own, or written into the
# build folder, is left alone too.

set(QZ_UNITY_BATCH 8 CACHE STRING "Sources of a library or program compiled together as one; 1 compiles each alone")

# qz_unity_target(TARGET): replaces TARGET's C++ sources by batches of them.
function(qz_unity_target target)
  get_target_property(dir ${target} SOURCE_DIR)
  get_target_property(binary_dir ${target} BINARY_DIR)
  get_target_property(sources ${target} SOURCES)
  set(unity_dir "${binary_dir}/${target}_unity")
  set(members "")
  set(kept "")
  foreach(source IN LISTS sources)
    if(source MATCHES "\\$<" OR NOT source MATCHES "\\.cpp$")
      list(APPEND kept ${source})
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY "${dir}" NORMALIZE OUTPUT_VARIABLE path)
    # A source written into the build folder (the paths of qz_paths) holds
    # absolute paths and misses the cache in every clone: alone it costs one
    # small compile, in a batch the whole batch.
    cmake_path(IS_PREFIX CMAKE_BINARY_DIR "${path}" NORMALIZE alone)
    foreach(property GENERATED SKIP_UNITY_BUILD_INCLUSION COMPILE_DEFINITIONS COMPILE_OPTIONS
                     INCLUDE_DIRECTORIES)
      get_property(value SOURCE "${path}" DIRECTORY "${dir}" PROPERTY ${property})
      if(value)
        set(alone ON)
      endif()
    endforeach()
    if(alone)
      list(APPEND kept ${source})
    else()
      list(APPEND members "${path}")
    endif()
  endforeach()
  list(LENGTH members count)
  # Batches of an earlier configuration go: the clash test reads every batch
  # of the folder, and a stale one holds sources the target lost.
  if(count LESS 2 OR QZ_UNITY_BATCH LESS 2)
    file(REMOVE_RECURSE "${unity_dir}")
    return()
  endif()
  # Qt's moc finds a class's header beside its source; the sources leave the
  # target, so its headers join it.
  get_target_property(automoc ${target} AUTOMOC)
  if(automoc)
    file(GLOB headers "${dir}/*.h")
    list(APPEND kept ${headers})
  endif()
  set(index 0)
  set(body "")
  set(in_batch 0)
  foreach(path IN LISTS members)
    file(RELATIVE_PATH relative "${unity_dir}" "${path}")
    string(APPEND body "#include \"${relative}\"\n")
    math(EXPR in_batch "${in_batch} + 1")
    if(in_batch EQUAL QZ_UNITY_BATCH)
      file(GENERATE OUTPUT "${unity_dir}/batch${index}.cpp" CONTENT "${body}")
      list(APPEND kept "${unity_dir}/batch${index}.cpp")
      math(EXPR index "${index} + 1")
      set(body "")
      set(in_batch 0)
    endif()
  endforeach()
  if(in_batch GREATER 0)
    file(GENERATE OUTPUT "${unity_dir}/batch${index}.cpp" CONTENT "${body}")
    list(APPEND kept "${unity_dir}/batch${index}.cpp")
  endif()
  file(GLOB written "${unity_dir}/batch*.cpp")
  foreach(batch IN LISTS written)
    if(NOT batch IN_LIST kept)
      file(REMOVE "${batch}")
    endif()
  endforeach()
  set_property(TARGET ${target} PROPERTY SOURCES ${kept})
  # g++ warns of a class that derives from a type of an unnamed namespace in
  # an included file, as a header would make it in every source that
  # includes it; a member of a batch is included once (every TEST_F over a
  # fixture of the test's own source).
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()

# qz_unity_all(): batches the sources of every library and program of this
# folder and the folders below it; called once at the end of the top folder,
# when every source and source property is known.
function(qz_unity_all)
  set(folders "${CMAKE_CURRENT_SOURCE_DIR}")
  while(folders)
    list(POP_FRONT folders folder)
    get_property(below DIRECTORY "${folder}" PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${below})
    get_property(targets DIRECTORY "${folder}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
        qz_unity_target(${target})
      endif()
    endforeach()
  endwhile()
endfunction()
