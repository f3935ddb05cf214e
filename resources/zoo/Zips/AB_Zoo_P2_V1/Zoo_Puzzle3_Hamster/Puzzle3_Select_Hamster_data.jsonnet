// This animal's activity.
(import '../../../puzzle3.libsonnet').selectConfig('Hamster')
