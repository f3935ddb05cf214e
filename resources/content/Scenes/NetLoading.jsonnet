// Makes one content bundle present, then opens the next scene.
local loading = import 'loading.libsonnet';
loading.screen({ type: 'NetLoading_Control' })
