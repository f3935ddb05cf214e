// The apps-list descriptor: the bundle that replaces the one built into the app. An empty "web" is the
// content root's AND/V2/ folder.
local bundles = std.extVar('bundles');
{ A: { ab: 'appslist.5', crc: bundles['appslist.5'], web: '', Ver: '5' } }
