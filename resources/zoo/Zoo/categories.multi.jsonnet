// The configurations of the three zoo categories.
local zoo = import '../zoo.libsonnet';
{ ['Zoo/' + name + '_data']: zoo.config(name) for name in ['Farm', 'Wild', 'Pet'] }
