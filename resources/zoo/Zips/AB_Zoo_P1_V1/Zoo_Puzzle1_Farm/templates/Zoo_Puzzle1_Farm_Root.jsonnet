// The Farm silhouettes.
(import '../../../../zoo.libsonnet').root('Farm')
