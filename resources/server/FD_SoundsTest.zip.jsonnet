// The bulk download tool's sound package: the school words in Cantonese as the app speaks them, and the
// school bag's word again as the MP3 file that the tool plays to check the package.
{
  copy: ['Flashcards/Card23/CA'],
  mp3: { 'Backpack-ca': 'Flashcards/Card23/CA/school-bag-ca' },
}
