// The zip packages of the content root with the CRC-32 of each archive, grouped by the family that reads them.
local zips = std.extVar('zips');
local families = { Zoo: 'AB_Zoo_', LearnMath1: 'AB_LearnMath1_' };
{
  [family]: { [name]: { crc: zips[name] } for name in std.objectFields(zips) if std.startsWith(name, families[family]) }
  for family in std.objectFields(families)
}
