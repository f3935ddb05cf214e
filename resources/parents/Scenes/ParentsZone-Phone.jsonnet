// The parents' page on a phone.
(import 'parents_page.libsonnet')(true)
