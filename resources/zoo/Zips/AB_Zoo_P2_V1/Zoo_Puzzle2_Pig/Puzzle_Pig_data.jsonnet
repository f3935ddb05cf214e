// The wooden puzzle of this animal.
(import '../../../zoo.libsonnet').puzzle2Config('Pig')
