// This animal's game set.
(import '../../../../puzzle3.libsonnet').dragRoot('Rabbit')
