# bake_content(TARGET SOURCE_DIR BAKED_DIR)
#
# Adds TARGET to the default build. It bakes every picture (.svg to .png) and tune (.abc to .ogg) under SOURCE_DIR to
# the same relative path under BAKED_DIR. A picture whose name starts with "_" only holds parts and is left out.
function(bake_content target source_dir baked_dir)
    cmake_path(ABSOLUTE_PATH source_dir NORMALIZE)
    cmake_path(ABSOLUTE_PATH baked_dir BASE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}" NORMALIZE)
    set(scripts "${CMAKE_CURRENT_FUNCTION_LIST_DIR}")

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE "${source_dir}" "${source_dir}/*.svg" "${source_dir}/*.abc")
    list(FILTER sources EXCLUDE REGEX "(^|/)_[^/]*\\.svg$")

    set(outputs)
    foreach(name IN LISTS sources)
        set(source "${source_dir}/${name}")
        if(name MATCHES "^(.*)\\.svg$")
            set(output "${baked_dir}/${CMAKE_MATCH_1}.png")
            add_custom_command(
                OUTPUT "${output}"
                COMMAND "${scripts}/bake-picture.sh" "${source}" "${output}" "${output}.d"
                DEPENDS "${source}" "${scripts}/bake-picture.sh" "${scripts}/bake-cache.sh"
                DEPFILE "${output}.d"
                COMMENT "Baking ${name}"
                VERBATIM)
        else()
            string(REGEX REPLACE "\\.abc$" ".ogg" output "${baked_dir}/${name}")
            add_custom_command(
                OUTPUT "${output}"
                COMMAND "${scripts}/bake-sound.sh" "${source}" "${output}"
                DEPENDS "${source}" "${scripts}/bake-sound.sh" "${scripts}/bake-cache.sh"
                COMMENT "Baking ${name}"
                VERBATIM)
        endif()
        list(APPEND outputs "${output}")
    endforeach()

    add_custom_target(${target} ALL DEPENDS ${outputs})
endfunction()
