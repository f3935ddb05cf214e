// The wooden puzzle's board of this animal.
(import '../../../../zoo.libsonnet').board('Rabbit')
