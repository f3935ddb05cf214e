// The promotion page on a 4:3 screen.
(import 'ourads_page.libsonnet')(false)
