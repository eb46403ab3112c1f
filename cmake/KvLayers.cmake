# The rows of the source tree, bottom up; the modules of a row may use each other. Read by the
# include check (KvLayerCheck.cmake) and the link check (KvLinkCheck.cmake). Sets kv_rows and
# kv_row_of_<module> for every module.
set(kv_rows
  "refprops"
  "platform units texts productdata project pictures richtext"
  "printing"
  "widgets shell"
  "selection datasheet inquiry tender cli"
  "app")

set(kv_index 0)
foreach(row IN LISTS kv_rows)
  separate_arguments(modules UNIX_COMMAND "${row}")
  foreach(module IN LISTS modules)
    set(kv_row_of_${module} ${kv_index})
  endforeach()
  math(EXPR kv_index "${kv_index} + 1")
endforeach()

# The highest row whose modules are core (no Qt Widgets, no Qt Print Support).
set(kv_last_core_row 2)

# Within the window row the selection windows open these modules' windows; their targets never
# link a selection window target, so no cycle can appear.
set(kv_opened_by_selection datasheet inquiry tender)
