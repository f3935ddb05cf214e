// The promotion page on a phone.
(import 'ourads_page.libsonnet')(true)
