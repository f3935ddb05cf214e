// Developer scene: packs a package folder of the data folder at its start and checks the archive's CRC a
// second later; its buttons unpack the test archive and check the CRC again.
local zip = import 'zip_test.libsonnet';
zip.screen('ZipWrapper_Test', { type: 'ZipWrapper_Test' }, [
  { name: 'BtnUnZip', text: 'Test_UnZip', onClick: 'ZipWrapper_Test.Test_UnZip' },
  { name: 'BtnChecksum', text: 'Checksum', onClick: 'ZipWrapper_Test.ChecksumPacked' },
])
