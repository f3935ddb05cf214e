// The parents' page on a 4:3 screen.
(import 'parents_page.libsonnet')(false)
