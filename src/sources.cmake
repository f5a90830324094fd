# SPDX-License-Identifier: GPL-3.0-or-later
# The sources of the widget-free libraries, relative to this folder.
set(TENSI_CORE_SOURCES
  core/errors.h
  core/numbers.h core/numbers.cpp
  core/models.h core/models.cpp
  core/huxley.h core/huxley.cpp
  core/modelid.h core/modelid.cpp
  core/params.h core/params.cpp
  core/compute.h core/compute.cpp
  core/scales.h core/scales.cpp
  core/texts.h core/texts.cpp
  core/files.h core/files.cpp
  core/outsidetext.h core/outsidetext.cpp
  core/contrast.h core/contrast.cpp
  core/units.h core/units.cpp
)
set(TENSI_GRAPH_SOURCES
  graph/canvas.h graph/canvas.cpp
  graph/graph.h graph/graph.cpp
  graph/record.h
  graph/drawrules.h graph/drawrules.cpp
  graph/render.h graph/render.cpp
  graph/presentation.h graph/presentation.cpp
  graph/readout.h graph/readout.cpp
  graph/residualplot.h graph/residualplot.cpp
)
# Writing a file whole or not at all: the graph's exports and the measured
# data both write through it.
set(TENSI_SAVE_SOURCES
  export/savefile.h export/savefile.cpp
)
# Reading the command line, without writing anything.
set(TENSI_CLI_PARSE_SOURCES
  cli/cliparse.h cli/cliparse.cpp
)
# Measured data: reading and writing the table, the fit of Hill's equation
# (Eigen), the table's printed pages.
set(TENSI_DATA_SOURCES
  data/dataerror.h
  data/limits.h
  data/csvtext.h data/csvtext.cpp
  data/csv.h data/csv.cpp
  data/fit.h data/fit.cpp
  data/measuredtable.h data/measuredtable.cpp
  data/tablepage.h data/tablepage.cpp
)
# The simulated experiment's muscle, its contractions and their measurement,
# the loads as typed and the mystery muscles.
set(TENSI_EXPERIMENT_SOURCES
  experiment/muscle.h experiment/muscle.cpp
  experiment/sarcomere.h experiment/sarcomere.cpp
  experiment/activation.h experiment/activation.cpp
  experiment/isometric.h experiment/isometric.cpp
  experiment/contraction.h experiment/contraction.cpp
  experiment/slope.h experiment/slope.cpp
  experiment/loads.h experiment/loads.cpp
  experiment/mystery.h experiment/mystery.cpp
  experiment/noise.h experiment/noise.cpp
  experiment/experimentstate.h
  experiment/experimentlimits.h experiment/experimentlimits.cpp
)
# The session file: the whole document as JSON, read and written.
set(TENSI_SESSION_SOURCES
  document/state.h
  session/sessionfile.h session/sessionfile.cpp
  session/jsonbounds.h session/jsonbounds.cpp
)
# A class's assignments: the seeds of the students' mystery muscles, the
# roster, the teacher's key, the students' files and their grading.
set(TENSI_ASSIGN_SOURCES
  assign/assignerror.h
  assign/seed.h assign/seed.cpp
  assign/studentid.h assign/studentid.cpp
  assign/csvtable.h assign/csvtable.cpp
  assign/roster.h assign/roster.cpp
  assign/key.h assign/key.cpp
  assign/pack.h assign/pack.cpp
  assign/grading.h assign/grading.cpp
)
