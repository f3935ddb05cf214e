// Makes a zip package of bundles present under the data folder, then opens the next scene.
local loading = import 'loading.libsonnet';
loading.screen({ type: 'NetLoading_Zip' })
