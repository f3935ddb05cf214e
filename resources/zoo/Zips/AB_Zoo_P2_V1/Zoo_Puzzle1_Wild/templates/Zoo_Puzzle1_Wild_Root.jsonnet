// The Wild silhouettes.
(import '../../../../zoo.libsonnet').root('Wild')
