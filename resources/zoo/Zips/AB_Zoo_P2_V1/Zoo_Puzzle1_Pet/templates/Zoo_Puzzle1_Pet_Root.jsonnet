// The Pet silhouettes.
(import '../../../../zoo.libsonnet').root('Pet')
