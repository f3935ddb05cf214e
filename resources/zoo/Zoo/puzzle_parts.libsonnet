// Written by tools/zoo/draw-animals: each animal's pieces and their centres in units on the board.
{
 "Cow": [
  {
   "part": "Cow_1",
   "x": -1.377,
   "y": 0.688
  },
  {
   "part": "Cow_2",
   "x": 1.207,
   "y": 0.688
  },
  {
   "part": "Cow_3",
   "x": -1.045,
   "y": -1.283
  },
  {
   "part": "Cow_4",
   "x": 1.547,
   "y": -1.283
  }
 ],
 "Sheep": [
  {
   "part": "Sheep_1",
   "x": -1.394,
   "y": 0.62
  },
  {
   "part": "Sheep_2",
   "x": 1.19,
   "y": 0.62
  },
  {
   "part": "Sheep_3",
   "x": -1.122,
   "y": -1.352
  },
  {
   "part": "Sheep_4",
   "x": 1.496,
   "y": -1.352
  }
 ],
 "Rabbit": [
  {
   "part": "Rabbit_1",
   "x": -1.207,
   "y": 0.587
  },
  {
   "part": "Rabbit_2",
   "x": 1.377,
   "y": 0.587
  },
  {
   "part": "Rabbit_3",
   "x": -0.918,
   "y": -1.385
  },
  {
   "part": "Rabbit_4",
   "x": 1.683,
   "y": -1.385
  }
 ],
 "Pig": [
  {
   "part": "Pig_1",
   "x": -1.377,
   "y": 0.688
  },
  {
   "part": "Pig_2",
   "x": 1.207,
   "y": 0.688
  },
  {
   "part": "Pig_3",
   "x": -1.045,
   "y": -1.283
  },
  {
   "part": "Pig_4",
   "x": 1.547,
   "y": -1.283
  }
 ],
 "Elephant": [
  {
   "part": "Elephant_1",
   "x": -1.037,
   "y": 0.62
  },
  {
   "part": "Elephant_2",
   "x": 1.547,
   "y": 0.62
  },
  {
   "part": "Elephant_3",
   "x": -0.841,
   "y": -1.352
  },
  {
   "part": "Elephant_4",
   "x": 1.751,
   "y": -1.352
  }
 ],
 "Panda": [
  {
   "part": "Panda_1",
   "x": 0.0,
   "y": 0.935
  },
  {
   "part": "Panda_2",
   "x": 1.632,
   "y": -0.663
  },
  {
   "part": "Panda_3",
   "x": -0.952,
   "y": -0.663
  },
  {
   "part": "Panda_4",
   "x": 0.0,
   "y": -1.598
  }
 ],
 "Tiger": [
  {
   "part": "Tiger_1",
   "x": -1.411,
   "y": 0.723
  },
  {
   "part": "Tiger_2",
   "x": 1.173,
   "y": 0.723
  },
  {
   "part": "Tiger_3",
   "x": -0.918,
   "y": -1.25
  },
  {
   "part": "Tiger_4",
   "x": 1.666,
   "y": -1.25
  }
 ],
 "Bear": [
  {
   "part": "Bear_1",
   "x": -1.343,
   "y": 0.723
  },
  {
   "part": "Bear_2",
   "x": 1.241,
   "y": 0.723
  },
  {
   "part": "Bear_3",
   "x": -0.918,
   "y": -1.25
  },
  {
   "part": "Bear_4",
   "x": 1.666,
   "y": -1.25
  }
 ],
 "Dog": [
  {
   "part": "Dog_1",
   "x": -1.309,
   "y": 0.688
  },
  {
   "part": "Dog_2",
   "x": 1.275,
   "y": 0.688
  },
  {
   "part": "Dog_3",
   "x": -0.952,
   "y": -1.283
  },
  {
   "part": "Dog_4",
   "x": 1.632,
   "y": -1.283
  }
 ],
 "Cat": [
  {
   "part": "Cat_1",
   "x": -1.258,
   "y": 0.655
  },
  {
   "part": "Cat_2",
   "x": 1.326,
   "y": 0.655
  },
  {
   "part": "Cat_3",
   "x": -0.961,
   "y": -1.317
  },
  {
   "part": "Cat_4",
   "x": 1.632,
   "y": -1.317
  }
 ],
 "Parrot": [
  {
   "part": "Parrot_1",
   "x": 0.0,
   "y": 1.071
  },
  {
   "part": "Parrot_2",
   "x": 1.377,
   "y": -0.391
  },
  {
   "part": "Parrot_3",
   "x": -1.207,
   "y": -0.391
  },
  {
   "part": "Parrot_4",
   "x": 0.0,
   "y": -1.462
  }
 ],
 "Hamster": [
  {
   "part": "Hamster_1",
   "x": 0.0,
   "y": 0.85
  },
  {
   "part": "Hamster_2",
   "x": 1.598,
   "y": -0.748
  },
  {
   "part": "Hamster_3",
   "x": -0.986,
   "y": -0.748
  },
  {
   "part": "Hamster_4",
   "x": 0.0,
   "y": -1.598
  }
 ]
}
