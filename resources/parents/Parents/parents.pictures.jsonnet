// The numbers on the value buttons of the play-time setting, white on their coloured faces.
{
  ['Parents/n' + n]: { text: std.toString(n), size: 46, bold: true, color: '#FFFFFF' }
  for n in [5, 10, 15, 30, 60]
}
