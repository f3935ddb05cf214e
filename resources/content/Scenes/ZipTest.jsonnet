// Developer scene: fetches a zip package of the content root and unpacks it into the data folder's cache.
local zip = import 'zip_test.libsonnet';
zip.screen('ZipTest', { type: 'ZipTest', archive: 'AB_Zoo_P1_V1.zip' }, [
  { name: 'BtnZip', text: 'Zip', onClick: 'ZipTest.OnClickZip' },
  { name: 'BtnUnZip', text: 'UnZip', onClick: 'ZipTest.OnClickUnZip' },
])
