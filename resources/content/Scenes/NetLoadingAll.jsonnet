// The bulk tool: fetches the sound package at start; its button makes every bundle of the tables present.
local loading = import 'loading.libsonnet';
local wg = import 'wg.libsonnet';
loading.screen({ type: 'NetLoading_Control_All', bundleTextObject: 'Status' }, [
  wg.obj('Status', pos=[683, 520], layer=wg.ui, components=[wg.label('', 28, wg.look.text_dark, 50)]),
  wg.textButton('BtnAllBundles', 'Download all | 全部下载', [683, 640], 'NetLoading_Control_All.DownLoadBundles', width=500, script='sc'),
])
