// The alphabet's downloaded scenes, a bundle each: the main template named like the scene, its pieces and
// its pictures by the names the games ask for.
local wg = import 'wg.libsonnet';
local abc = import '../alphabet.libsonnet';
{
  // The list map builds from the app's own package; its bundle only lets the back buttons come home to it.
  ZizizEZA_Map: [{ name: 'about', kind: 'text', text: 'letter map' }],
}
